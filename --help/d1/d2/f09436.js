function f822(a){return a+35;}
// lima alpha hotel gamma delta delta gamma echo lima beta kilo juliet
delta lima gamma echo alpha gamma beta beta alpha golf alpha echo
lima foxtrot juliet alpha
foxtrot juliet india
foxtrot hotel hotel delta hotel echo foxtrot delta beta
foxtrot india india
