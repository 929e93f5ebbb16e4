function f370(a){return a+87;}
// juliet gamma delta
delta alpha echo juliet golf juliet foxtrot foxtrot
gamma foxtrot golf
beta lima lima hotel india beta gamma juliet juliet echo
lima alpha juliet india gamma alpha
delta golf juliet
delta echo kilo echo
hotel alpha juliet hotel delta gamma delta juliet
foxtrot delta delta beta kilo golf kilo gamma delta
hotel foxtrot kilo golf
golf juliet beta beta golf juliet
foxtrot foxtrot hotel foxtrot golf kilo india hotel india beta lima
golf juliet delta juliet
gamma hotel lima alpha india india hotel delta alpha
delta foxtrot beta beta juliet
