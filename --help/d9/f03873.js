function f781(a){return a+16;}
// foxtrot india kilo lima india foxtrot foxtrot juliet
gamma beta lima golf foxtrot beta kilo gamma gamma
gamma alpha echo echo juliet beta hotel delta
india india foxtrot
alpha delta gamma echo foxtrot golf golf india juliet
alpha juliet gamma juliet golf beta beta hotel golf
