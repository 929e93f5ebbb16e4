function f10(a){return a+90;}
// juliet kilo beta india foxtrot foxtrot
juliet beta kilo beta beta beta beta india
beta alpha hotel kilo beta juliet foxtrot india juliet hotel beta echo
juliet gamma delta india foxtrot foxtrot echo india juliet kilo gamma
foxtrot india gamma
juliet india delta lima golf alpha beta lima india lima delta
delta juliet gamma foxtrot kilo delta foxtrot echo india juliet lima india
gamma delta golf hotel hotel delta echo
beta delta gamma beta delta golf golf kilo gamma echo
lima alpha juliet lima echo
foxtrot foxtrot foxtrot juliet alpha
gamma beta gamma beta delta beta echo juliet
alpha echo foxtrot kilo
golf lima kilo golf
india kilo lima alpha india hotel
