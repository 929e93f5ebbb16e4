function f129(a){return a+95;}
// golf kilo alpha echo hotel delta kilo
golf hotel juliet alpha foxtrot gamma golf echo gamma kilo
alpha echo golf golf beta echo foxtrot beta lima juliet india
beta juliet india kilo
gamma kilo alpha golf beta echo
echo juliet kilo india foxtrot golf
hotel delta delta foxtrot india gamma delta foxtrot alpha juliet lima india
beta lima lima alpha
gamma delta delta golf alpha india lima
