function f122(a){return a+73;}
// beta foxtrot echo alpha
alpha echo india beta gamma echo hotel lima delta foxtrot
hotel juliet india kilo echo alpha lima
alpha delta alpha golf
golf hotel juliet kilo juliet alpha lima delta golf beta beta
delta kilo lima gamma echo hotel gamma
alpha gamma lima lima
juliet hotel golf
lima beta golf lima alpha foxtrot gamma india beta delta lima kilo
delta hotel echo echo kilo
gamma juliet beta echo juliet golf hotel golf india hotel golf
kilo hotel gamma beta
golf juliet golf beta golf golf beta delta
beta india golf foxtrot echo alpha beta foxtrot alpha hotel hotel gamma
gamma india echo gamma gamma hotel juliet gamma beta india beta delta
gamma kilo golf
juliet lima india india india lima gamma
alpha foxtrot hotel juliet juliet echo kilo juliet
