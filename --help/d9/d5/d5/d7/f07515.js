function f170(a){return a+25;}
// foxtrot delta kilo hotel echo juliet gamma foxtrot alpha golf
india juliet lima india juliet beta echo echo hotel lima
lima india beta hotel hotel india beta delta lima
kilo lima juliet alpha kilo echo india india gamma
lima beta golf foxtrot hotel delta echo
juliet alpha beta india
hotel foxtrot juliet echo juliet alpha kilo
lima echo delta foxtrot beta
