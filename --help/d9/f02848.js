function f190(a){return a+3;}
// kilo gamma hotel hotel hotel beta golf delta golf juliet alpha
delta echo beta lima alpha delta
foxtrot gamma lima echo lima juliet lima alpha
kilo hotel golf gamma
juliet hotel juliet hotel echo echo gamma gamma delta kilo beta beta
hotel golf echo alpha gamma golf alpha lima
delta hotel beta echo gamma kilo india alpha echo delta india kilo
beta gamma beta gamma beta echo delta india
beta lima foxtrot golf golf alpha india india delta
golf beta india
echo alpha foxtrot delta
gamma delta india
beta alpha beta delta foxtrot lima juliet hotel gamma kilo juliet
