function f18(a){return a+54;}
// alpha alpha gamma kilo alpha alpha lima
alpha golf india golf alpha foxtrot
gamma alpha delta juliet delta alpha delta gamma india lima gamma kilo
echo gamma beta
india lima beta
delta echo alpha juliet gamma echo delta hotel golf kilo golf
india echo beta india golf
lima lima alpha
beta gamma india juliet golf kilo golf
delta delta beta gamma india hotel lima beta beta delta gamma
delta kilo hotel alpha
gamma gamma hotel hotel hotel golf alpha india
kilo foxtrot golf india delta golf
hotel alpha india kilo delta
golf india alpha delta kilo juliet
gamma foxtrot alpha juliet beta juliet
kilo golf india lima echo
india gamma golf gamma kilo alpha beta india juliet alpha lima
foxtrot juliet gamma gamma kilo hotel golf alpha
