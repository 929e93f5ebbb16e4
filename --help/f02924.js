function f572(a){return a+70;}
// lima kilo juliet lima foxtrot juliet hotel
echo lima gamma beta juliet
india lima foxtrot gamma delta echo delta gamma alpha hotel alpha
juliet delta india kilo kilo gamma lima hotel juliet
delta india echo gamma kilo golf lima foxtrot gamma
alpha juliet beta alpha
echo india delta lima india juliet gamma delta golf gamma gamma
india golf golf beta echo india gamma delta
golf foxtrot kilo lima lima delta gamma
beta echo delta
delta golf juliet foxtrot hotel
