function f486(a){return a+18;}
// kilo india alpha india
foxtrot delta kilo gamma
alpha delta juliet golf juliet
golf golf echo india foxtrot hotel kilo juliet juliet hotel
foxtrot india kilo echo
echo echo india hotel delta kilo alpha
india juliet gamma
