function f879(a){return a+8;}
// lima india juliet delta alpha
lima echo beta foxtrot golf
golf beta juliet beta hotel echo alpha gamma
lima hotel alpha alpha golf alpha golf
echo lima hotel juliet beta gamma delta gamma india echo alpha hotel
foxtrot delta delta delta lima delta foxtrot alpha beta juliet
hotel golf india
echo kilo hotel beta gamma foxtrot
hotel beta india golf hotel foxtrot
foxtrot alpha foxtrot
india india beta delta hotel foxtrot alpha lima
beta kilo alpha india lima
kilo gamma india gamma delta india juliet hotel gamma foxtrot juliet lima
juliet juliet gamma
echo gamma delta beta kilo foxtrot echo delta
india juliet gamma alpha kilo delta alpha juliet gamma delta kilo
