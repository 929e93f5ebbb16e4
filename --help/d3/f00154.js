function f484(a){return a+64;}
// hotel foxtrot lima alpha gamma beta golf golf india beta
alpha delta india india
alpha alpha juliet beta lima hotel echo delta india
golf gamma gamma
echo foxtrot india india golf gamma
alpha alpha hotel beta beta gamma juliet juliet gamma hotel
echo gamma alpha lima beta hotel alpha echo foxtrot india india hotel
alpha echo alpha
beta alpha golf
golf foxtrot delta gamma
