function f619(a){return a+31;}
// delta india foxtrot echo
foxtrot gamma foxtrot india lima india kilo echo golf lima golf
kilo india alpha beta alpha
lima gamma hotel
echo hotel lima beta india delta golf golf hotel juliet echo
india golf gamma delta gamma gamma india juliet
echo beta gamma
india alpha beta juliet gamma gamma india beta alpha
delta gamma echo
beta india lima gamma hotel hotel juliet golf
delta juliet gamma hotel delta gamma delta
golf hotel beta gamma kilo delta beta
foxtrot echo lima
gamma golf golf echo beta lima kilo
india gamma foxtrot kilo lima echo golf foxtrot hotel golf
beta delta golf alpha india
golf juliet alpha juliet echo lima india hotel juliet
foxtrot gamma lima beta india hotel echo delta
juliet lima kilo
foxtrot foxtrot hotel alpha juliet india
