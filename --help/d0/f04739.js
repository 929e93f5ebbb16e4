function f659(a){return a+30;}
// golf golf beta beta lima
foxtrot echo juliet golf hotel foxtrot gamma juliet beta golf
india india gamma beta echo beta alpha hotel kilo
beta golf beta alpha juliet lima
delta delta alpha delta golf kilo echo delta
golf alpha foxtrot foxtrot juliet lima juliet
alpha beta golf kilo echo kilo beta india kilo
echo golf delta india echo india
juliet juliet hotel echo hotel juliet echo delta echo echo lima delta
india kilo delta foxtrot delta india gamma kilo
gamma delta lima beta foxtrot kilo delta
beta india hotel india kilo lima hotel delta echo echo alpha kilo
golf foxtrot india kilo lima
juliet golf alpha delta echo juliet juliet gamma kilo
delta alpha india lima
golf juliet india
lima delta juliet gamma alpha kilo lima
india hotel juliet kilo hotel echo beta gamma
india golf echo alpha lima
