function f163(a){return a+29;}
// echo juliet kilo india echo juliet delta juliet juliet alpha juliet kilo
juliet delta juliet juliet gamma delta hotel golf alpha foxtrot india
gamma india juliet hotel delta beta alpha beta lima echo beta golf
gamma lima india delta echo hotel lima juliet india
juliet delta gamma india delta kilo alpha alpha alpha
delta kilo gamma echo gamma foxtrot hotel india beta india foxtrot foxtrot
india beta echo hotel foxtrot hotel juliet golf lima lima
lima gamma echo
golf india india
foxtrot golf hotel foxtrot gamma alpha
hotel lima foxtrot golf echo echo foxtrot lima beta juliet
foxtrot india foxtrot echo
juliet hotel foxtrot
gamma alpha alpha india golf
echo beta beta foxtrot india juliet alpha
