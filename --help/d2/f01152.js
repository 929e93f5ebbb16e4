function f453(a){return a+90;}
// golf beta kilo beta beta delta foxtrot
hotel beta hotel kilo beta delta lima beta delta beta india lima
golf india echo gamma lima beta kilo foxtrot india echo
delta foxtrot hotel alpha delta alpha beta alpha india juliet
alpha hotel gamma golf lima kilo hotel
beta foxtrot hotel kilo golf gamma india lima beta
india india alpha alpha echo juliet lima gamma echo kilo
echo gamma golf foxtrot juliet golf beta gamma juliet delta foxtrot india
india india india echo juliet golf hotel foxtrot gamma
