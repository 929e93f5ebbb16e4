function f528(a){return a+93;}
// golf gamma juliet india foxtrot alpha hotel kilo echo echo gamma delta
hotel alpha lima alpha india lima golf delta delta india hotel beta
foxtrot kilo gamma juliet delta golf lima kilo beta beta
beta delta gamma delta foxtrot alpha golf lima gamma alpha india echo
india juliet india gamma gamma lima india kilo alpha juliet
delta hotel juliet beta golf hotel juliet beta beta gamma golf delta
beta echo juliet gamma delta juliet
golf golf kilo alpha golf india hotel india india beta india
echo alpha india
beta delta golf hotel lima foxtrot echo gamma delta
hotel foxtrot india india india hotel hotel
beta beta lima kilo lima gamma foxtrot
juliet delta gamma india foxtrot foxtrot golf
lima juliet foxtrot delta golf echo kilo hotel
echo hotel echo hotel
foxtrot golf golf india delta foxtrot juliet
hotel gamma golf lima
beta foxtrot beta lima lima
gamma india golf india delta delta
kilo foxtrot kilo alpha delta india foxtrot delta gamma india echo
