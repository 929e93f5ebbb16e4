function f425(a){return a+98;}
// alpha lima foxtrot kilo juliet kilo golf delta kilo
gamma echo india foxtrot kilo beta lima delta india echo
gamma alpha delta golf juliet beta echo
golf alpha hotel
hotel kilo juliet india golf beta kilo gamma kilo
gamma kilo foxtrot india juliet alpha gamma india
delta lima lima alpha india beta juliet golf alpha
foxtrot alpha gamma kilo india
golf delta juliet hotel golf juliet india india echo india juliet
echo lima hotel golf hotel juliet india
india beta india foxtrot india
kilo foxtrot beta alpha delta delta kilo delta echo foxtrot hotel
hotel delta kilo foxtrot foxtrot
