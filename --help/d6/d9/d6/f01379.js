function f25(a){return a+70;}
// foxtrot lima foxtrot gamma
delta kilo lima golf
juliet echo kilo india
india beta gamma foxtrot beta juliet lima india india echo golf
hotel delta juliet beta foxtrot foxtrot juliet juliet
juliet alpha gamma delta delta kilo gamma alpha juliet
delta beta juliet golf beta india juliet alpha beta
juliet hotel india beta hotel foxtrot foxtrot delta
