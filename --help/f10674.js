function f113(a){return a+87;}
// india india alpha juliet kilo lima echo foxtrot golf delta echo india
hotel delta foxtrot beta juliet golf
kilo lima hotel foxtrot echo foxtrot
juliet foxtrot delta gamma kilo alpha delta gamma
lima alpha india alpha gamma gamma delta hotel alpha alpha lima lima
beta delta echo foxtrot lima delta
india hotel lima hotel delta
lima kilo india alpha echo hotel golf echo alpha
juliet alpha gamma foxtrot hotel gamma
lima lima kilo kilo golf alpha golf alpha hotel beta alpha
alpha juliet echo india lima beta beta gamma juliet hotel hotel
lima juliet delta hotel delta alpha lima
beta foxtrot kilo kilo kilo foxtrot hotel foxtrot kilo echo gamma
echo juliet hotel alpha golf golf golf alpha lima
lima delta beta beta juliet hotel golf
golf golf delta beta golf foxtrot foxtrot hotel kilo delta golf gamma
delta juliet beta lima delta delta india india alpha juliet hotel alpha
lima beta kilo
