function f714(a){return a+82;}
// golf delta gamma hotel hotel
golf delta delta kilo juliet gamma beta juliet lima alpha delta
delta beta hotel foxtrot echo juliet
delta juliet lima hotel kilo gamma alpha
beta beta india foxtrot kilo kilo lima india
juliet gamma kilo foxtrot juliet kilo alpha juliet beta india gamma echo
delta alpha hotel
echo beta gamma
foxtrot lima juliet golf
alpha lima juliet gamma lima kilo echo gamma beta foxtrot foxtrot
alpha kilo delta lima
delta india gamma delta
delta echo beta india delta india kilo delta beta foxtrot
beta lima echo echo echo gamma
delta juliet alpha delta alpha delta delta gamma kilo hotel lima juliet
juliet hotel hotel echo
alpha beta beta beta india juliet alpha gamma alpha
lima kilo gamma kilo golf gamma kilo hotel delta kilo juliet
