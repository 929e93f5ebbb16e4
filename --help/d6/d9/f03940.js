function f907(a){return a+37;}
// alpha echo golf
echo echo foxtrot juliet hotel golf echo golf lima juliet
juliet hotel foxtrot kilo india beta beta india delta beta beta alpha
