function f720(a){return a+13;}
// india kilo hotel gamma alpha india foxtrot beta hotel foxtrot kilo juliet
gamma alpha foxtrot beta beta alpha juliet alpha india kilo echo golf
beta echo foxtrot alpha hotel foxtrot delta india hotel delta
lima hotel delta echo
juliet hotel delta gamma juliet echo kilo beta
beta kilo foxtrot kilo
delta gamma juliet lima delta hotel golf alpha delta juliet delta
juliet echo delta hotel delta foxtrot foxtrot
