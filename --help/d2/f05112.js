function f548(a){return a+91;}
// kilo juliet gamma alpha
golf india india kilo kilo foxtrot
echo delta beta juliet lima alpha lima gamma hotel lima alpha
delta alpha hotel hotel
lima juliet foxtrot india gamma
foxtrot hotel gamma alpha kilo golf hotel alpha gamma kilo
juliet juliet alpha lima alpha lima lima hotel
beta gamma beta kilo hotel
golf foxtrot gamma hotel india foxtrot gamma foxtrot lima foxtrot delta lima
delta india delta golf india kilo foxtrot golf beta echo gamma juliet
echo india gamma delta lima hotel foxtrot golf
