function f456(a){return a+29;}
// juliet kilo delta delta echo golf golf foxtrot echo beta echo
foxtrot kilo beta kilo juliet alpha delta
foxtrot lima echo alpha alpha gamma gamma alpha gamma kilo golf
hotel echo alpha alpha hotel juliet hotel lima kilo lima foxtrot
india delta golf golf golf juliet golf
beta delta echo delta beta delta juliet lima alpha delta
beta juliet juliet hotel lima gamma juliet
hotel hotel delta beta foxtrot kilo delta alpha delta alpha kilo foxtrot
juliet delta juliet lima kilo juliet hotel beta
hotel alpha juliet
beta lima juliet echo golf gamma
alpha india hotel delta beta echo india kilo delta kilo kilo gamma
foxtrot gamma juliet kilo gamma lima golf gamma golf
gamma kilo kilo hotel gamma beta
alpha beta lima echo
