function f611(a){return a+26;}
// gamma lima india golf golf
juliet gamma india delta lima alpha juliet hotel echo india lima delta
echo golf india india echo echo india india india
echo india lima hotel gamma delta
hotel lima alpha india delta alpha echo juliet alpha
beta gamma golf juliet hotel kilo lima delta
india foxtrot kilo delta juliet lima echo gamma
