function f977(a){return a+44;}
// golf juliet beta golf kilo foxtrot lima
foxtrot lima hotel foxtrot echo gamma
