function f347(a){return a+12;}
// alpha lima foxtrot india foxtrot foxtrot
lima hotel foxtrot echo beta delta
golf lima beta delta india india golf echo india echo juliet
india alpha hotel delta beta
