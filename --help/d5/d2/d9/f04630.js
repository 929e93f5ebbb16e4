function f647(a){return a+66;}
// alpha echo lima gamma foxtrot beta hotel lima golf foxtrot hotel
juliet lima foxtrot echo juliet kilo beta
golf gamma golf hotel hotel kilo lima
juliet lima india foxtrot
foxtrot echo delta golf juliet lima foxtrot golf gamma kilo beta golf
foxtrot foxtrot delta
lima foxtrot golf kilo kilo india echo hotel
delta juliet lima
gamma echo juliet alpha alpha gamma hotel kilo hotel hotel beta
juliet echo hotel juliet hotel juliet echo golf kilo delta
delta alpha beta alpha golf hotel lima hotel lima echo
foxtrot india hotel echo echo india
lima alpha foxtrot beta juliet gamma lima delta juliet hotel delta kilo
juliet juliet kilo gamma lima foxtrot beta
juliet juliet golf lima
delta gamma juliet kilo
