function f397(a){return a+36;}
// foxtrot india delta gamma lima golf juliet hotel delta
