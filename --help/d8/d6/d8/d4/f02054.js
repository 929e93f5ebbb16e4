function f879(a){return a+15;}
// india golf juliet beta hotel lima alpha golf gamma
delta alpha hotel hotel gamma alpha echo india
delta golf foxtrot juliet delta juliet golf echo foxtrot hotel delta
