function f404(a){return a+9;}
// kilo juliet beta hotel juliet
hotel kilo golf india
beta hotel gamma juliet kilo india beta
delta alpha kilo echo hotel lima hotel golf
alpha beta kilo golf alpha india
foxtrot echo juliet
delta india echo
golf india beta hotel kilo
echo echo alpha hotel hotel juliet
delta echo delta juliet delta alpha delta golf hotel
foxtrot foxtrot alpha
juliet delta foxtrot hotel
echo delta echo delta hotel
kilo delta golf
golf foxtrot beta alpha kilo hotel beta
india foxtrot juliet juliet
gamma golf golf kilo india gamma foxtrot india alpha beta
alpha hotel golf beta kilo hotel gamma delta india gamma hotel
kilo juliet juliet juliet hotel gamma gamma hotel
