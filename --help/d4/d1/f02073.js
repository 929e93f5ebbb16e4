function f623(a){return a+15;}
// foxtrot juliet gamma hotel delta foxtrot hotel echo delta
india kilo alpha foxtrot juliet delta foxtrot
lima india foxtrot foxtrot india lima beta foxtrot
