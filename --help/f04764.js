function f941(a){return a+59;}
// foxtrot echo hotel kilo india juliet golf hotel india india beta lima
delta delta hotel alpha beta
lima delta hotel golf echo gamma lima
echo juliet delta india
beta foxtrot foxtrot gamma lima
juliet echo delta beta hotel hotel lima delta
kilo foxtrot gamma juliet delta foxtrot delta echo alpha lima alpha alpha
golf delta alpha beta hotel
kilo juliet echo foxtrot alpha alpha beta golf golf kilo
beta kilo golf juliet
juliet india gamma echo beta kilo gamma kilo
india foxtrot hotel beta hotel hotel alpha gamma alpha
lima juliet foxtrot alpha india kilo beta golf golf gamma kilo alpha
