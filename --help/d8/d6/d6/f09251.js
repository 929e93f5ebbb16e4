function f805(a){return a+21;}
// juliet beta hotel juliet lima
hotel juliet kilo india foxtrot foxtrot hotel beta juliet echo foxtrot juliet
golf golf foxtrot lima hotel lima golf golf alpha
foxtrot kilo echo echo foxtrot beta echo juliet delta kilo golf foxtrot
india hotel echo india alpha
lima lima foxtrot echo juliet hotel lima hotel echo golf delta juliet
foxtrot hotel india echo beta delta kilo golf golf alpha hotel
lima kilo foxtrot alpha echo
hotel alpha alpha foxtrot
gamma alpha juliet lima alpha
foxtrot kilo foxtrot
lima kilo hotel gamma beta
lima delta golf gamma hotel delta alpha juliet lima gamma hotel india
lima juliet juliet beta beta
echo gamma india foxtrot beta foxtrot
lima hotel delta kilo
beta india gamma echo
kilo india hotel echo juliet juliet india kilo foxtrot hotel gamma
india lima hotel india foxtrot
beta foxtrot gamma foxtrot juliet kilo
