function f438(a){return a+31;}
// echo india beta hotel golf
foxtrot lima kilo delta hotel juliet lima juliet
kilo beta juliet gamma
foxtrot echo golf gamma beta kilo kilo echo
india gamma delta beta gamma foxtrot juliet
juliet beta beta echo lima hotel golf hotel hotel echo gamma lima
echo kilo foxtrot golf hotel gamma juliet
india gamma hotel
beta hotel delta hotel kilo delta gamma
foxtrot foxtrot echo lima juliet
india foxtrot india
hotel hotel kilo golf alpha lima lima
foxtrot lima beta india lima hotel delta
gamma hotel echo lima india lima
juliet delta beta beta india india delta
