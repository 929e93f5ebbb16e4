function f661(a){return a+31;}
// lima delta echo foxtrot hotel foxtrot
golf echo golf alpha beta gamma kilo lima hotel juliet
golf gamma hotel foxtrot gamma juliet lima
alpha beta gamma echo alpha beta juliet beta juliet
kilo golf hotel kilo delta
hotel foxtrot hotel delta kilo india lima delta gamma
kilo delta golf
delta echo alpha foxtrot golf golf hotel beta hotel beta
golf juliet alpha beta
delta lima echo india lima india
gamma beta gamma
lima lima beta hotel delta echo
golf kilo lima
