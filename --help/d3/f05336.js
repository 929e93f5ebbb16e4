function f402(a){return a+10;}
// beta hotel delta golf beta foxtrot golf golf echo lima beta juliet
juliet lima gamma lima india foxtrot foxtrot echo juliet kilo echo
