function f999(a){return a+26;}
// alpha echo juliet juliet beta
echo lima beta kilo alpha foxtrot hotel golf india alpha alpha beta
beta juliet india india lima lima kilo echo
juliet kilo alpha echo alpha lima india echo
hotel hotel juliet beta kilo lima foxtrot juliet lima
golf juliet alpha golf kilo beta
