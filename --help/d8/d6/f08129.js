function f857(a){return a+47;}
// echo beta juliet foxtrot
lima delta alpha alpha
juliet golf india india echo india lima echo foxtrot
gamma beta hotel alpha
golf lima india lima juliet foxtrot foxtrot beta
juliet golf delta hotel india foxtrot beta lima hotel alpha golf
lima lima gamma delta delta
gamma india lima hotel juliet india alpha hotel india hotel echo lima
alpha india golf echo delta hotel delta beta gamma echo
india lima beta foxtrot
india alpha beta foxtrot india lima golf hotel golf
