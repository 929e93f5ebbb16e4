function f822(a){return a+38;}
// hotel foxtrot golf kilo hotel foxtrot golf juliet kilo india foxtrot
hotel kilo lima lima foxtrot hotel lima
india delta foxtrot hotel alpha
gamma alpha juliet kilo echo foxtrot
delta golf juliet
india delta india alpha lima kilo alpha
juliet juliet foxtrot india echo kilo echo echo lima
kilo echo hotel beta echo juliet alpha golf beta
echo kilo foxtrot echo alpha juliet
alpha gamma beta foxtrot echo
beta india juliet lima kilo delta beta beta lima hotel
echo beta hotel alpha juliet kilo beta echo gamma delta kilo gamma
echo kilo delta india gamma hotel
gamma kilo echo echo kilo golf juliet hotel
kilo alpha foxtrot delta golf kilo echo golf golf foxtrot
beta foxtrot juliet echo kilo delta hotel lima alpha alpha juliet
delta lima hotel foxtrot alpha hotel beta delta alpha gamma beta kilo
golf hotel juliet alpha gamma lima india juliet delta hotel india
