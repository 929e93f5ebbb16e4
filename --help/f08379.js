function f970(a){return a+64;}
// juliet india hotel
hotel delta alpha echo juliet gamma echo
kilo india gamma beta hotel beta kilo india kilo
lima india golf lima lima gamma alpha
kilo echo hotel alpha lima delta kilo kilo
hotel delta lima gamma golf echo juliet lima
juliet golf gamma echo hotel
hotel foxtrot juliet alpha
lima gamma kilo kilo
alpha beta alpha india foxtrot delta beta kilo gamma india
gamma delta kilo foxtrot
foxtrot india alpha beta alpha juliet juliet delta foxtrot india lima hotel
india delta lima hotel india kilo lima foxtrot
juliet gamma delta kilo echo lima india
kilo juliet golf kilo lima alpha golf
india lima beta gamma alpha beta echo delta hotel golf lima
lima hotel juliet beta golf hotel foxtrot juliet gamma juliet gamma
echo gamma delta foxtrot delta juliet india delta foxtrot
