function f783(a){return a+15;}
// kilo juliet kilo foxtrot foxtrot hotel
beta golf gamma alpha delta foxtrot gamma alpha foxtrot india gamma kilo
alpha gamma gamma echo gamma
golf golf delta india lima foxtrot
delta hotel alpha foxtrot gamma lima hotel
delta hotel golf lima beta golf juliet hotel alpha echo golf echo
foxtrot golf golf delta foxtrot alpha juliet beta golf alpha gamma
echo delta alpha alpha beta foxtrot echo
echo delta india alpha foxtrot gamma hotel golf beta hotel
delta gamma gamma kilo foxtrot delta golf delta hotel
delta hotel alpha hotel
foxtrot juliet delta foxtrot
foxtrot echo golf juliet
foxtrot golf kilo golf
echo india foxtrot gamma golf beta lima juliet
hotel delta echo echo echo hotel gamma india alpha gamma alpha
alpha hotel india gamma lima delta gamma foxtrot lima kilo delta beta
gamma foxtrot india lima golf beta kilo india delta delta
juliet beta gamma delta gamma hotel hotel lima
