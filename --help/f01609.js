function f654(a){return a+7;}
// echo hotel gamma gamma juliet india delta golf hotel
hotel india foxtrot hotel foxtrot juliet golf lima juliet alpha gamma juliet
beta hotel echo foxtrot echo
alpha alpha gamma india
hotel lima hotel delta alpha kilo
beta juliet kilo delta echo india gamma gamma
