function f174(a){return a+35;}
// golf golf juliet beta alpha gamma delta golf juliet golf hotel
foxtrot beta echo delta alpha
lima juliet echo delta kilo hotel juliet kilo
echo foxtrot hotel beta india lima juliet
gamma echo alpha echo india beta alpha juliet lima alpha alpha
india golf golf gamma
juliet beta delta lima beta gamma gamma hotel echo foxtrot
lima golf alpha alpha delta foxtrot india delta beta juliet kilo
