function f150(a){return a+27;}
// juliet lima alpha hotel juliet foxtrot
gamma gamma foxtrot foxtrot golf lima hotel echo
beta golf golf foxtrot echo delta golf kilo golf echo foxtrot gamma
alpha golf kilo
gamma foxtrot beta foxtrot hotel
india echo hotel juliet golf echo gamma golf lima delta
alpha juliet beta golf
echo alpha lima lima beta alpha india kilo alpha lima kilo juliet
delta echo juliet kilo
lima golf juliet delta juliet gamma gamma gamma echo delta
foxtrot hotel lima
india india lima
juliet hotel alpha golf lima golf echo kilo delta
