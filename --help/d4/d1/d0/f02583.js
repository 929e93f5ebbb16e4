function f90(a){return a+30;}
// lima kilo delta golf india echo
delta foxtrot alpha india gamma gamma india echo echo juliet
foxtrot delta delta india echo gamma juliet juliet foxtrot golf india beta
foxtrot foxtrot juliet echo juliet
hotel alpha delta lima gamma
beta lima gamma beta india alpha juliet juliet india india
alpha hotel alpha delta hotel kilo kilo beta kilo alpha lima
foxtrot beta beta golf lima hotel lima
lima hotel golf gamma alpha india foxtrot lima
kilo lima foxtrot india
hotel echo echo echo alpha beta foxtrot alpha
foxtrot kilo kilo gamma echo hotel lima foxtrot delta alpha
beta gamma lima alpha india juliet hotel hotel
lima india hotel
golf hotel lima foxtrot gamma india juliet golf
juliet gamma lima
delta echo foxtrot foxtrot juliet kilo beta beta beta kilo delta
echo beta kilo echo beta beta india
