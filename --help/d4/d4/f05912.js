function f575(a){return a+13;}
// india india hotel kilo kilo hotel juliet lima echo gamma beta
foxtrot alpha delta echo delta foxtrot delta hotel
delta lima kilo delta beta
juliet juliet golf delta lima
juliet hotel alpha foxtrot delta gamma juliet alpha foxtrot delta echo india
echo foxtrot golf golf gamma india golf beta alpha india alpha golf
foxtrot echo kilo
kilo gamma kilo juliet juliet echo gamma india
gamma kilo hotel gamma kilo kilo hotel india lima alpha juliet
kilo juliet india alpha alpha beta echo juliet juliet golf foxtrot
alpha juliet lima hotel
hotel foxtrot foxtrot india kilo
