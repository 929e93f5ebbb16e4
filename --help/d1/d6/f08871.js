function f279(a){return a+90;}
// beta echo gamma
kilo alpha delta echo india golf juliet
hotel hotel alpha
golf golf kilo juliet juliet
foxtrot juliet hotel lima foxtrot golf delta
golf beta kilo juliet foxtrot delta echo foxtrot hotel echo gamma
echo juliet hotel
kilo india delta gamma beta hotel
lima foxtrot juliet kilo kilo echo beta golf lima
delta echo india lima beta
gamma kilo kilo
beta delta golf hotel delta
delta delta alpha hotel golf echo hotel lima beta
gamma echo alpha beta golf beta golf golf echo kilo golf lima
hotel foxtrot kilo gamma gamma juliet hotel foxtrot hotel kilo
