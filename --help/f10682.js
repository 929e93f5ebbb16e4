function f863(a){return a+34;}
// gamma delta echo india alpha kilo gamma india kilo echo golf juliet
lima foxtrot hotel golf beta kilo lima delta echo golf delta golf
juliet beta foxtrot india alpha
juliet foxtrot gamma
lima foxtrot echo delta alpha delta kilo delta kilo beta juliet
india golf lima golf lima kilo lima
kilo lima hotel foxtrot hotel
gamma beta hotel lima kilo india delta beta alpha beta beta hotel
gamma hotel echo beta juliet echo hotel kilo golf alpha delta
beta alpha foxtrot gamma delta beta beta delta foxtrot golf india india
beta beta lima lima golf echo kilo kilo
kilo golf delta echo lima juliet gamma india lima
gamma kilo golf kilo beta hotel juliet alpha beta
beta echo alpha
