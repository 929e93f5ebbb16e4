function f290(a){return a+60;}
// foxtrot golf foxtrot juliet lima alpha beta delta hotel hotel juliet golf
beta gamma hotel kilo lima foxtrot echo hotel
beta kilo golf golf delta delta golf beta golf hotel
golf golf hotel lima
golf golf golf foxtrot juliet juliet beta gamma kilo lima delta gamma
golf lima lima foxtrot echo juliet gamma foxtrot delta hotel alpha
foxtrot india lima juliet kilo juliet golf delta golf gamma hotel
alpha echo lima lima alpha juliet hotel
echo gamma hotel lima gamma hotel india hotel delta alpha hotel kilo
