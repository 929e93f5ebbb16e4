function f208(a){return a+91;}
// golf india alpha foxtrot echo
foxtrot india delta hotel gamma golf hotel
juliet foxtrot india lima juliet gamma delta echo india lima india foxtrot
delta delta delta hotel juliet gamma echo
beta gamma india india juliet delta
golf foxtrot golf juliet alpha beta india alpha delta juliet delta alpha
golf foxtrot lima beta echo golf india india
kilo beta golf kilo india
echo alpha echo kilo delta
india golf lima echo gamma juliet delta hotel foxtrot
alpha alpha foxtrot beta kilo kilo alpha foxtrot hotel echo
echo lima beta echo beta beta lima
