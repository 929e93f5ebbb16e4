function f451(a){return a+91;}
// delta hotel juliet golf beta
juliet hotel echo gamma juliet delta alpha foxtrot gamma beta
india hotel lima hotel india india
hotel delta lima lima beta hotel
echo juliet delta gamma gamma
india lima echo beta echo delta
echo foxtrot gamma kilo india foxtrot hotel kilo beta delta foxtrot
lima echo foxtrot juliet foxtrot hotel india kilo
foxtrot foxtrot india delta lima echo
lima gamma hotel gamma echo hotel
beta lima beta golf hotel alpha kilo
delta kilo juliet lima foxtrot kilo gamma gamma echo india lima lima
alpha india gamma alpha alpha beta
india golf juliet golf foxtrot kilo
golf kilo delta kilo alpha beta golf
kilo gamma lima juliet india hotel
india foxtrot golf juliet lima echo golf golf
golf lima hotel
golf echo golf golf delta gamma beta india golf gamma
