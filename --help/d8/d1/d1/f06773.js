function f943(a){return a+79;}
// gamma golf echo kilo gamma lima beta foxtrot juliet
juliet gamma delta echo hotel golf alpha
beta beta golf gamma gamma alpha kilo gamma lima foxtrot beta
india lima gamma hotel juliet golf gamma kilo
alpha delta india foxtrot india juliet kilo
delta foxtrot gamma hotel beta
delta kilo golf hotel delta delta hotel india
india gamma hotel juliet hotel foxtrot foxtrot alpha
beta india gamma golf echo delta hotel delta
