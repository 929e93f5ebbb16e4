function f577(a){return a+52;}
// lima india foxtrot
juliet golf delta kilo echo beta india gamma kilo lima delta gamma
kilo echo india alpha gamma foxtrot delta gamma kilo alpha
delta india delta beta gamma lima echo juliet hotel india
juliet alpha echo juliet juliet delta hotel delta delta kilo beta
golf golf hotel delta hotel
lima echo alpha foxtrot lima juliet
echo alpha india foxtrot delta hotel delta alpha
juliet foxtrot juliet alpha foxtrot gamma lima foxtrot hotel hotel lima
beta delta lima india echo juliet golf kilo beta
alpha gamma hotel india alpha beta
foxtrot kilo india alpha foxtrot beta golf beta kilo echo delta lima
gamma beta beta golf
foxtrot kilo hotel alpha golf
gamma gamma echo alpha india delta delta
india lima echo gamma
lima hotel india hotel
alpha kilo kilo
golf hotel beta india india foxtrot
delta beta echo golf gamma lima delta golf
